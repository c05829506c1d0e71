#pragma once
// The save file's texts are in the GBK code page; the game holds UTF-8. Both directions go through
// the C library's iconv, which is asked once for each character and the answer kept.
#include <string>
#include <string_view>

namespace ink::save {

// One converter for each direction, opened once for a whole file.
class GbkText {
  public:
    GbkText();
    ~GbkText();
    GbkText(const GbkText&) = delete;
    GbkText& operator=(const GbkText&) = delete;

    // False when the text holds a character that GBK has no code for (or is not valid UTF-8).
    bool encode(std::string_view utf8, std::string& gbk);
    // False when the bytes are not valid GBK.
    bool decode(std::string_view gbk, std::string& utf8);

  private:
    // The conversion from the characters met before; false when the text needs iconv whole.
    bool quickEncode(std::string_view utf8, std::string& gbk);
    bool quickDecode(std::string_view gbk, std::string& utf8);
    void* toGbk_;
    void* fromGbk_;
};

} // namespace ink::save
