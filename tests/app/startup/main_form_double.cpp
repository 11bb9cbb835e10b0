// A stand-in for the program's main form, for test programs whose main form fails while it
// is made: the shipped class declaration, with a constructor each test program supplies.
#include "uMainForm.h"

TMainForm* MainForm = nullptr;

constinit const vcl::TClassInfo TMainForm::ClassInfo{.Name = "TMainForm", .Parent = &vcl::TForm::ClassInfo};

TMainForm::~TMainForm() = default;
