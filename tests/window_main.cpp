// Window tests run on Qt's offscreen platform with the program's application object.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "app/forms.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  qm::Application::Initialize();
  return RUN_ALL_TESTS();
}
