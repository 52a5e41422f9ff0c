/*
 * Walks a node tree depth first and lets each visible node draw itself into a canvas, passing the
 * accumulated transform down by value through the recursion. Screenshots build on the same walk:
 * saveScreenshot() takes the running scene, renderScene() draws it into a temporary canvas and
 * copies the pixels into an image, which is then written as PNG.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

void visit(Canvas& canvas, Node* node, const Affine& parentWorld) {
    if (!node->isVisible()) return;
    DrawState state;
    state.world = parentWorld * node->nodeToParentTransform();
    state.opacity = node->getDisplayedOpacity();
    state.color = node->getDisplayedColor();
    // A node may change its children while drawing (rare); walk a held snapshot.
    const std::vector<Node*>& children = node->childrenInOrder();
    // Leaves skip the snapshot and its allocation.
    if (children.empty()) {
        node->draw(canvas, state);
        return;
    }
    std::vector<RefPtr<Node>> held(children.begin(), children.end());
    size_t i = 0;
    // Relies on the children being sorted by z: with -2, -1, 0, 3 the loop stops at i = 2, the
    // node draws itself, and the second loop carries on from there.
    for (; i < held.size() && held[i]->getLocalZOrder() < 0; ++i) visit(canvas, held[i].get(), state.world);
    node->draw(canvas, state);
    for (; i < held.size(); ++i) visit(canvas, held[i].get(), state.world);
}

}  // namespace

void renderNode(Canvas& canvas, Node* root, const Affine& base) {
    // visit() dereferences its node at once, so null is stopped here.
    if (root) visit(canvas, root, base);
}

Image* renderScene(Scene* scene) {
    const Size window = Engine::instance().windowSize();
    Canvas canvas(static_cast<int>(std::lround(window.width)), static_cast<int>(std::lround(window.height)));
    canvas.clear(Color4B(0, 0, 0, 255));
    renderNode(canvas, scene, Affine::identity());
    Image* image = Image::create();
    image->initWithRawData(canvas.data(), canvas.width(), canvas.height());
    return image;
}

bool saveScreenshot(const std::string& fullPath, int compressionLevel) {
    Scene* scene = Engine::instance().runningScene();
    if (!scene) {
        logWrite(LogLevel::Warn, "render", "screenshot %s: no running scene", fullPath.c_str());
        return false;
    }
    return renderScene(scene)->savePng(fullPath, compressionLevel);
}

}  // namespace eng
