// check_forms NAME=FILE...: the build's check of a program's descriptions, read through the
// program's own form classes (program_check.h). framehost_add_program builds one per program,
// with the list of its classes generated into program_classes.h.
#include <iostream>
#include <string_view>
#include <vector>

#include "program_check.h"
#include "program_classes.h"

int main(int argc, char** argv) {
    return formconv::CheckProgramForms(ProgramClasses, std::vector<std::string_view>(argv + 1, argv + argc), std::cout,
                                       std::cerr);
}
