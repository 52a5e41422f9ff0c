/*
 * Turns a LayoutDocument into live nodes by walking its descriptions depth first. buildNode() has
 * createByKind() make the object with its kind-specific settings, applies the common fields, then
 * builds and attaches each child. buildLayout() starts this at the root and finally gives it the
 * design size. The document is only read, so it can be built from repeatedly.
 */
#include "engine/layout/layout_builder.h"

#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

Node* createByKind(const LayoutNodeDesc& d) {
    switch (d.kind) {
        case LayoutKind::Node:
            return Node::create();
        case LayoutKind::Sprite:
            return Sprite::create(d.file);
        case LayoutKind::Text: {
            Text* t = Text::create(d.text, d.font, d.fontSize);
            t->setTextColor(d.textColor);
            t->setHorizontalAlignment(d.hAlign);
            t->setVerticalAlignment(d.vAlign);
            t->setTextAreaSize(d.area);
            t->setIgnoreContentAdapt(d.ignoreContentAdapt);
            return t;
        }
        case LayoutKind::LoadingBar:
            return LoadingBar::create(d.file, d.percent);
        case LayoutKind::Particle:
            return ParticleSystem::create(d.file);
    }
    return Node::create();
}

Node* buildNode(const LayoutNodeDesc& d) {
    Node* n = createByKind(d);
    n->setName(d.name);
    n->setTag(d.tag);
    n->setTimelineId(d.timelineId);
    if (d.hasAnchor)
        n->setAnchorPoint(d.anchor);
    else
        n->setAnchorPoint(d.kind == LayoutKind::Node ? Vec2(0.f, 0.f) : Vec2(0.5f, 0.5f));
    // For a text, createByKind() has already applied ignoreContentAdapt. That must come first,
    // because the adapt setting decides what a content size does to the text.
    if (d.hasSize) n->setContentSize(d.size);
    n->setPosition(d.position);
    n->setScale(d.scaleX, d.scaleY);
    n->setRotationSkewX(d.rotationX);
    n->setRotationSkewY(d.rotationY);
    n->setOpacity(d.opacity);
    n->setVisible(d.visible);
    n->setColor(d.color);
    n->setCascadeEnabled(d.cascade);
    n->setLocalZOrder(d.z);
    for (const LayoutNodeDesc& c : d.children) n->addChild(buildNode(c), c.z);
    return n;
}

}  // namespace

Node* buildLayout(const LayoutDocument& doc) {
    Node* root = buildNode(doc.root);
    // Runs last, so it replaces a "size" the file gives for the root.
    root->setContentSize(doc.design);
    return root;
}

}  // namespace eng
