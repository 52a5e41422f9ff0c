// The platform tests' helpers: the shared temporary folder, file helpers and log capture.
#pragma once

#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace eng {
using TempDir = test::TempFolder;
using test::LogCapture;
using test::readFileRaw;
using test::writeFile;
}  // namespace eng
