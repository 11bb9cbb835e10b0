// check_forms NAME=FILE...: the build's check of the program's descriptions, read through
// the program's own form classes (formconv/program_check.h).
#include <iostream>
#include <string_view>
#include <vector>

#include "program_check.h"
#include "uFrame1.h"
#include "uFrame2.h"
#include "uFrame3.h"
#include "uMainForm.h"

int main(int argc, char** argv) {
    static constexpr const vcl::TClassInfo* Classes[] = {&TMainForm::ClassInfo, &TFrame1::ClassInfo,
                                                         &TFrame2::ClassInfo, &TFrame3::ClassInfo};
    return formconv::CheckProgramForms(Classes, std::vector<std::string_view>(argv + 1, argv + argc), std::cout,
                                       std::cerr);
}
