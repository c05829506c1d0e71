/*
 * Loads pictures on first request and keeps each result by file name, failures included. A name is
 * read from disk once until clear() or a folder change empties the cache.
 */
#include "picture_cache.h"

#include <QDir>
#include <QFileInfo>

namespace ink::desktop {

void PictureCache::setFolder(const QString& folder) {
    if (folder == folder_) return;
    folder_ = folder;
    images_.clear();
}

QString PictureCache::resolve(const std::string& file) const {
    QString rel = QString::fromStdString(file);
    // Backslashes become slashes and leading slashes are dropped. So "\Graphic\Title.bmp" resolves
    // inside the folder, not at the root.
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/')) rel.remove(0, 1);
    return QDir(folder_).filePath(rel);
}

const QImage& PictureCache::image(const std::string& file) {
    auto it = images_.find(file);
    if (it != images_.end()) return it->second;
    QImage img;
    // An empty name, or a missing or unreadable file, is cached as a null image, so later lookups
    // skip the disk.
    if (!file.empty()) {
        const QString path = resolve(file);
        if (QFileInfo::exists(path) && img.load(path))
            img = img.convertToFormat(QImage::Format_RGB32);
        else
            img = QImage();
    }
    return images_.emplace(file, std::move(img)).first->second;
}

} // namespace ink::desktop
