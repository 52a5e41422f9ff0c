/*
 * Finds or loads pictures by file name and keeps the shared bookkeeping of a paint pass. A pass
 * starts with beginPass, which empties the painted box; notePainted then widens that box row by
 * row. The DrawBox operations let the painter merge such boxes and upload only what changed.
 */
#include "toolkit/draw_image_manager.h"

namespace {

eng::Image* lookUp(std::vector<DrawImageIcon>& cache, const std::string& file) {
    for (DrawImageIcon& icon : cache)
        if (icon.file == file) return icon.image.get();
    DrawImageIcon icon;
    icon.file = file;
    icon.image = eng::Image::create();
    icon.image->initWithImageFile(file);  // a failure leaves the image empty (and is logged)
    // The entry is kept even after a failed load, so later lookups do not try the file again.
    cache.push_back(icon);
    return cache.back().image.get();
}

}  // namespace

eng::Image* DrawImageManager::getInitImageIcon(const std::string& file) { return lookUp(workingCache_, file); }

eng::Image* DrawImageManager::getDrawImageIcon(const std::string& file) { return lookUp(targetCache_, file); }

long long DrawImageManager::usedOffset(int x, int y) const {
    if (!initImage_ || !drawImage_) return -1;
    const long long w = initImage_->width(), h = initImage_->height();
    if (x < 0 || x >= w || y < 0 || y > h) return -1;
    // Memory row 0 is y = height: in a 10 x 5 picture, pixel (3, 5) has offset 12, while (3, 0)
    // gives 212, past the 200 bytes.
    const long long offset = 4 * (x + w * (h - y));
    if (offset >= static_cast<long long>(initImage_->dataLength())) return -1;
    if (offset + 4 > static_cast<long long>(drawImage_->dataLength())) return -1;
    return offset;
}

void DrawBox::add(const DrawBox& other) {
    if (other.empty()) return;
    // An empty box still has firstRow 0, which the minimum below would keep: adding rows 5..7
    // would give 0..7.
    if (empty()) {
        *this = other;
        return;
    }
    if (other.firstRow < firstRow) firstRow = other.firstRow;
    if (other.lastRow > lastRow) lastRow = other.lastRow;
    if (other.firstCol < firstCol) firstCol = other.firstCol;
    if (other.lastCol > lastCol) lastCol = other.lastCol;
}

bool DrawBox::touches(const DrawBox& other) const {
    // The extra 1 joins neighbours: rows 0..3 and 4..6 touch, 0..3 and 5..6 do not.
    return !empty() && !other.empty() && other.firstRow <= lastRow + 1 && other.lastRow >= firstRow - 1 &&
           other.firstCol <= lastCol + 1 && other.lastCol >= firstCol - 1;
}

void DrawImageManager::beginPass() {
    changed_ = false;
    painted_ = DrawBox();
}

void DrawImageManager::notePainted(int y, int x0, int x1) {
    changed_ = true;
    const int row = initImage_->height() - y;
    painted_.add(DrawBox{row, row, x0, x1});
}
