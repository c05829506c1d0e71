#pragma once
// Pictures the windows show, loaded once from the program's folder. A file that is missing or
// cannot be read gives an empty picture: the window shows nothing there.
#include <string>
#include <unordered_map>

#include <QImage>
#include <QString>

namespace ink::desktop {

class PictureCache {
  public:
    // The folder that relative picture paths ("Graphic/Title.bmp") start from.
    void setFolder(const QString& folder);
    const QString& folder() const { return folder_; }

    // The picture in 32-bit RGB, or a null image when the file is missing.
    const QImage& image(const std::string& file);
    // The absolute path of a file given relative to the program's folder.
    QString resolve(const std::string& file) const;
    void clear() { images_.clear(); }

  private:
    QString folder_;
    std::unordered_map<std::string, QImage> images_;
};

} // namespace ink::desktop
