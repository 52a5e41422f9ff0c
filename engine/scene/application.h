// The application object: the game subclasses it; the host (or the platform's launcher) calls
// its hooks. One application exists at a time.
#pragma once

#include <string>

namespace eng {

// Drawing-surface attributes the game asks for (recorded; the software renderer ignores them).
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    bool multisampling = false;
};

class Application {
public:
    Application();
    virtual ~Application();
    static Application* current();

    virtual void initContextAttributes() {}
    // Builds the first scene; false stops the start.
    virtual bool launch() = 0;
    virtual void enterBackground() {}
    virtual void enterForeground() {}

    void setContextAttributes(const ContextAttributes& a) { attributes_ = a; }
    const ContextAttributes& contextAttributes() const { return attributes_; }

private:
    ContextAttributes attributes_;
};

// The window's view. Headless it is a record: whether one was made, and its title.
struct View {
    bool exists = false;
    std::string title;
};

}  // namespace eng
