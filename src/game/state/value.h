#pragma once
// A value that can be Empty, a number or a text. Used only where the game tells Empty apart from 0
// or where one slot holds either a number or a text; everywhere else a plain typed field's zero is
// its Empty.
#include <cstdint>
#include <string>
#include <variant>

namespace ink {

class Value {
public:
    Value() = default;
    Value(int v) : v_(static_cast<int64_t>(v)) {}
    Value(int64_t v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isNumber() const { return !isEmpty() && !isText(); }
    bool isWhole() const { return std::holds_alternative<int64_t>(v_); }

    // Empty reads as 0; a text reads as the number it spells, or 0.
    double number() const;
    int64_t whole() const;
    // Empty reads as the empty text; a number reads as its shortest decimal form.
    std::string text() const;

    void clear() { v_ = std::monostate{}; }

    // Empty equals both 0 and "".
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, int64_t, double, std::string> v_;
};

// Shortest decimal text of a number that reads back to the same double ("4.5", "12000", "-0.25").
std::string numberText(double d);

} // namespace ink
