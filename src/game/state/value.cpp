/*
 * Reads a Value as a number, a whole number or a text, compares Values, and writes doubles as
 * short decimal text. A text reads as the number strtod finds at its start, or as 0.
 */
#include "value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ink {

namespace {
double parseNumber(const std::string& s) {
    const char* b = s.c_str();
    char* end = nullptr;
    double d = std::strtod(b, &end);
    // strtod leaves end at the start when no number begins the text, so "abc" reads as 0.
    return end == b ? 0.0 : d;
}
} // namespace

double Value::number() const {
    if (auto p = std::get_if<int64_t>(&v_)) return static_cast<double>(*p);
    if (auto p = std::get_if<double>(&v_)) return *p;
    if (auto p = std::get_if<std::string>(&v_)) return parseNumber(*p);
    return 0.0;
}

int64_t Value::whole() const {
    if (auto p = std::get_if<int64_t>(&v_)) return *p;
    double d = number();
    // A text such as "inf" reads as infinity. It and NaN give 0, and floor makes -2.5 give -3.
    if (!std::isfinite(d)) return 0;
    return static_cast<int64_t>(std::floor(d));
}

std::string Value::text() const {
    if (auto p = std::get_if<std::string>(&v_)) return *p;
    if (auto p = std::get_if<int64_t>(&v_)) return std::to_string(*p);
    if (auto p = std::get_if<double>(&v_)) return numberText(*p);
    return {};
}

bool operator==(const Value& a, const Value& b) {
    if (a.isEmpty() && b.isEmpty()) return true;
    if (a.isText() || b.isText()) {
        if (a.isText() && b.isText()) return a.text() == b.text();
        // Empty against a text compares as the empty text; a number against a text never matches.
        if (a.isEmpty() || b.isEmpty()) return a.text() == b.text();
        return false;
    }
    return a.number() == b.number();
}

std::string numberText(double d) {
    // Whole values under 9e15 fit int64_t exactly and print without an exponent. Others take
    // to_chars' shortest form.
    if (d == std::floor(d) && std::fabs(d) < 9.0e15) return std::to_string(static_cast<int64_t>(d));
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

} // namespace ink
