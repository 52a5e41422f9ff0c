/*
 * Drawing goes into an RGBA canvas held in memory, and a texture copy of that canvas is what the
 * display sprite shows. A pass delays the copying: visit() calls between begin() and end() touch
 * the canvas alone, and end() brings the texture up to date once. Saving is split in two:
 * saveToFile() queues a request, and the queue's frameRender() later takes the pixels through
 * newImage() and writes them.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace eng {
namespace {

// Picture writes queued by saveToFile(), run in the frame's render step.
class RenderTextureSaves : public Service {
public:
    struct Save {
        // Holds a reference, so the render texture outlives its other owners until the write has
        // run.
        RefPtr<RenderTexture> source;
        std::string path;
        bool keepAlpha;
    };
    void add(Save s) { queue_.push_back(std::move(s)); }
    void frameRender() override {
        std::vector<Save> work;
        // Emptying the queue before the loop means a save added while these run waits for the next
        // call, and the loop never walks a vector that is growing.
        work.swap(queue_);
        for (Save& s : work) {
            RefPtr<Image> image = RefPtr<Image>::adopt(s.source->newImage());
            if (!s.keepAlpha) {
                // Alpha is the fourth byte of each pixel, hence the start at 3. This edits the
                // copy from newImage(), so the canvas keeps its alpha.
                uint8_t* p = image->data();
                for (size_t i = 3; i < image->dataLength(); i += 4) p[i] = 255;
            }
            if (!image->savePng(s.path))
                logWrite(LogLevel::Warn, "render", "render texture not saved: %s", s.path.c_str());
        }
    }

private:
    std::vector<Save> queue_;
};

// NaN is turned into 0 first, since clamping and rounding it would give no usable byte. For
// example 0.5 gives 127.5, rounded to 128.
uint8_t toByte(float v) {
    const float c = std::min(1.f, std::max(0.f, std::isnan(v) ? 0.f : v));
    return static_cast<uint8_t>(std::lround(c * 255.f));
}

bool hasPngExtension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder: "shots.png/frame" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) { return char(std::tolower(c)); });
    return ext == ".png";
}

}  // namespace

RenderTexture* RenderTexture::create(int w, int h) { return make<RenderTexture>(w, h); }

RenderTexture* RenderTexture::create(int w, int h, PixelFormat, unsigned) { return make<RenderTexture>(w, h); }

// The clamped canvas size is used from here on, not w and h: create(0, -5) gives a 1x1 picture.
RenderTexture::RenderTexture(int w, int h) : canvas_(std::max(1, w), std::max(1, h)) {
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Size(static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height())));
    texture_ = RefPtr<Texture>::adopt(new Texture);
    texture_->initWithPixels(canvas_.data(), canvas_.width(), canvas_.height());
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setFlippedY(true);
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::begin() { inPass_ = true; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    inPass_ = true;
    canvas_.clear(Color4B(toByte(r), toByte(g), toByte(b), toByte(a)));
}

void RenderTexture::visit(Node* node) {
    if (!node) return;
    renderNode(canvas_, node, Affine::identity());
    // Outside a pass no end() is due, so the texture is refreshed here.
    if (!inPass_) syncTexture();
}

void RenderTexture::end() {
    inPass_ = false;
    syncTexture();
}

void RenderTexture::syncTexture() {
    const size_t rowBytes = static_cast<size_t>(canvas_.width()) * 4;
    const int h = canvas_.height();
    const uint8_t* src = canvas_.data();
    uint8_t* dst = texture_->mutableData();
    // Rows are reversed on the way: with h = 3, canvas row 0 lands in texture row 2. The flip set
    // on the sprite in the constructor undoes this, so the two must change together.
    for (int y = 0; y < h; ++y) std::memcpy(dst + static_cast<size_t>(h - 1 - y) * rowBytes, src + y * rowBytes, rowBytes);
}

Image* RenderTexture::newImage() const {
    auto* image = new Image;
    image->initWithRawData(canvas_.data(), canvas_.width(), canvas_.height());
    return image;
}

bool RenderTexture::saveToFile(const std::string& fullPath, bool keepAlpha) {
    if (!hasPngExtension(fullPath)) {
        logWrite(LogLevel::Warn, "render", "render texture save skipped, only PNG is written: %s", fullPath.c_str());
        return false;
    }
    Engine::instance().service<RenderTextureSaves>().add({RefPtr<RenderTexture>(this), fullPath, keepAlpha});
    return true;
}

void RenderTexture::draw(Canvas& canvas, const DrawState& state) {
    Sprite* s = sprite_.get();
    // The sprite is drawn directly rather than through renderNode(), so its visibility has to be
    // tested here.
    if (!s->isVisible()) return;
    DrawState own;
    own.world = state.world * s->nodeToParentTransform();
    const Color3B c = s->getColor();
    if (isCascadeEnabled()) {
        // The sprite has no parent link to this node, so the cascade is multiplied by hand:
        // opacities 128 and 128 give 16384 / 255, cut to 64.
        own.opacity = static_cast<uint8_t>(s->getOpacity() * state.opacity / 255);
        own.color = Color3B(static_cast<uint8_t>(c.r * state.color.r / 255), static_cast<uint8_t>(c.g * state.color.g / 255),
                            static_cast<uint8_t>(c.b * state.color.b / 255));
    } else {
        own.opacity = s->getOpacity();
        own.color = c;
    }
    s->draw(canvas, own);
}

void RenderTexture::onEnter() {
    Node::onEnter();
    if (!sprite_->isRunning()) sprite_->onEnter();
}

void RenderTexture::onExit() {
    // Reverse order of onEnter(): the sprite leaves before its owner. The isRunning() tests keep
    // enter and exit from being sent twice.
    if (sprite_->isRunning()) sprite_->onExit();
    Node::onExit();
}

void RenderTexture::cleanup() {
    Node::cleanup();
    sprite_->cleanup();
}

}  // namespace eng
