// Every widget passes its opacity and colour down to what it holds.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/line_drawing.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/menu.h"
#include "engine/ui/picture_item.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/table_view.h"
#include "engine/ui/text.h"
#include "widget_test_support.h"

using namespace eng;

namespace {

// Builds one widget of each listed kind, hangs a plain node under it and checks that opacity and
// colour set on the widget show in the node's displayed values. The widgets are not added to a
// scene and no frame runs, so the setters alone must pass the values down. A scroll view is
// checked again through its container.
class CascadeTest : public WidgetTest {};

TEST_F(CascadeTest, WidgetsCascadeOpacityAndColour) {
    const std::vector<std::function<Node*()>> makers = {
        [] { return Text::create("a", "f.ttf", 10); },
        [] { return LoadingBar::create(""); },
        [] { return PictureItem::create(); },
        [] { return Menu::create(); },
        [] { return ScrollView::create(Size(10, 10)); },
        [] { return TableView::create(nullptr, Size(10, 10)); },
        [] { return TableCell::create(); },
        [] { return LineDrawing::create(); },
    };
    for (size_t i = 0; i < makers.size(); ++i) {
        Node* w = makers[i]();
        Node* child = Node::create();
        // The child sets no opacity or colour of its own, so 100 and red can come only from the
        // widget.
        w->addChild(child);
        w->setOpacity(100);
        w->setColor(Color3B(255, 0, 0));
        EXPECT_EQ(child->getDisplayedOpacity(), 100) << i;
        EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0)) << i;
    }
    // A scroll view's content sits in its container: it fades with the view too.
    ScrollView* v = ScrollView::create(Size(10, 10));
    Node* content = Node::create();
    // The content is two levels below the view, so 50 has to pass through the container.
    v->getContainer()->addChild(content);
    v->setOpacity(50);
    EXPECT_EQ(content->getDisplayedOpacity(), 50);
}

}  // namespace
