// APP_TYPE: one promoted app of the promotion server's lists, a plain record copied member by
// member. The six text and number fields come from the list reply; `image` is the decoded icon,
// null until its download arrived (AppManager's icon requests), then set once for the run.
//
// The record holds a reference on the icon, so records that share a download share one picture
// and a game reset (a new process, for the headless host) gives it back.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/render/image.h"

struct APP_TYPE {
    int app_id = 0;
    std::string app_name;   // shown under the icon; suffix of the icon's request tag
    std::string app_link;   // handed to the Java side on a tap; after its first '=' the package
    std::string app_image;  // absolute address of the icon picture
    std::string ac_image2;  // stored only
    std::string ac_image1;  // stored only
    eng::RefPtr<eng::Image> image;
};
