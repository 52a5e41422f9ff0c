#include "shell/core/reader_manager.h"

#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "shell/core/screen_fit.h"

namespace {

// The layout, or an empty node of the design size when it could not be loaded (the reader has
// logged why).
eng::Node* orEmpty(eng::Node* node, float w, float h) {
    if (node) return node;
    eng::Node* empty = eng::Node::create();
    empty->setContentSize({w, h});
    return empty;
}

}  // namespace

void ReaderManager::fitNode(eng::Node* node, ALIGNTYPE align, SCALETYPE scale, float w, float h) {
    switch (scale) {
        case SCALE_COVER: node->setScale(ScreenFit::getScreenBigScale(w, h)); break;
        case SCALE_FIT: node->setScale(ScreenFit::getScreenSmallScale(w, h)); break;
        case SCALE_STRETCH:
            node->setScale(ScreenFit::getScreenFullScaleX(w), ScreenFit::getScreenFullScaleY(h));
            break;
        case SCALE_FULL_WIDTH: node->setScale(ScreenFit::getScreenFullScaleX(w)); break;
        case SCALE_FULL_HEIGHT: node->setScale(ScreenFit::getScreenFullScaleY(h)); break;
        default: break;
    }
    // Read back from the node instead of from the chosen rule, so a layout that keeps its own
    // scale is also placed by its real size. With w = 1024 and a scale of 1.5, sw is 1536, and
    // right alignment in a 1920 wide window gives x = 384.
    const float sw = node->getScaleX() * w;
    const float sh = node->getScaleY() * h;
    node->setPosition(0.f, 0.f);
    const eng::Size win = eng::Engine::instance().windowSize();
    const float W = win.width, H = win.height;
    switch (align) {
        case ALIGN_CENTER:
            node->setAnchorPoint({0.5f, 0.5f});
            node->setPosition(W / 2, H / 2);
            break;
        case ALIGN_BOTTOM_LEFT:
            node->setAnchorPoint({0.f, 0.f});
            node->setPosition(0.f, 0.f);
            break;
        // From here to the right middle case the position is that of the lower left corner, so the
        // scaled size has to be subtracted. A layout larger than the window gives a negative
        // offset: sw = 1600 in a 1500 wide window centres at x = -50, cutting 50 off each side.
        case ALIGN_TOP_LEFT: node->setPosition(0.f, H - sh); break;
        case ALIGN_LEFT_CENTER: node->setPosition(0.f, (H - sh) / 2); break;
        case ALIGN_TOP_CENTER: node->setPosition((W - sw) / 2, H - sh); break;
        case ALIGN_BOTTOM_RIGHT: node->setPosition(W - sw, 0.f); break;
        case ALIGN_TOP_RIGHT: node->setPosition(W - sw, H - sh); break;
        case ALIGN_RIGHT_CENTER: node->setPosition(W - sw, (H - sh) / 2); break;
        case ALIGN_BOTTOM_CENTER:
            node->setAnchorPoint({0.5f, 0.f});
            node->setPosition(W / 2, 0.f);
            break;
        default: break;
    }
}

eng::Node* ReaderManager::getNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale,
                                            float w, float h) {
    eng::Node* node = orEmpty(eng::LayoutReader::load(path), w, h);
    fitNode(node, align, scale, w, h);
    return node;
}

eng::Node* ReaderManager::getNodeFromStudio(const std::vector<uint8_t>& data, ALIGNTYPE align,
                                            SCALETYPE scale, float w, float h) {
    eng::Node* node = orEmpty(eng::LayoutReader::loadFromBuffer(data.data(), data.size()), w, h);
    fitNode(node, align, scale, w, h);
    return node;
}

eng::Node* ReaderManager::getActionNodeFromStudio(const std::string& path, ALIGNTYPE align,
                                                  SCALETYPE scale, bool loop, float w, float h) {
    eng::Node* node = getNodeFromStudio(path, align, scale, w, h);
    // The file is read again here for its timeline. If it is missing, an empty timeline runs on
    // the empty node and the caller still gets a usable result.
    node->runAction(getActionFromStudio(path, loop));
    return node;
}

eng::Timeline* ReaderManager::getActionFromStudio(const std::string& path, bool loop) {
    eng::Timeline* timeline = eng::LayoutReader::loadTimeline(path);
    if (!timeline) timeline = eng::Timeline::create(nullptr);
    timeline->setTag(kTimelineTag);
    timeline->gotoFrameAndPlay(0, loop);
    return timeline;
}
