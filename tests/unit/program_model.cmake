# The program's forms and frames on the control model, without a display.
framehost_unit_test(test_main_form SOURCES test_main_form.cpp
                    LIBRARIES framehost_forms framehost_resources)
framehost_unit_test(test_frames SOURCES test_frames.cpp
                    LIBRARIES framehost_forms framehost_resources)
framehost_unit_test(test_program_forms SOURCES test_program_forms.cpp
                    LIBRARIES vcl_core framehost_resources)
target_compile_definitions(test_program_forms PRIVATE PROGRAM_SOURCE_DIR="${PROJECT_SOURCE_DIR}/app")
framehost_unit_test(test_design_loader SOURCES test_design_loader.cpp
                    LIBRARIES vcl_controls framehost_resources)
