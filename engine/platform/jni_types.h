// The JNI declarations this build uses: the JDK's <jni.h> when the build found one
// (HC_HAVE_JNI_H), otherwise our minimal equivalent (jni_min.h). Include this, never either
// header directly, so every file of a build agrees on the JNIEnv layout.
#pragma once

#if defined(HC_HAVE_JNI_H)
#include <jni.h>
#else
#include "engine/platform/jni_min.h"
#endif
