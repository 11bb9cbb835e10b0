# The form-stream format: binary reader and writer, text parser and writer, and the formconv tool.
framehost_unit_test(test_form_stream_binary SOURCES test_form_stream_binary.cpp LIBRARIES vcl_core framehost_no_resources)
framehost_unit_test(test_form_stream_text SOURCES test_form_stream_text.cpp LIBRARIES vcl_core framehost_no_resources)
if(TARGET formconv)
  framehost_unit_test(test_form_stream_tool SOURCES test_form_stream_tool.cpp LIBRARIES vcl_core framehost_no_resources)
  # The shared corpus of real-world descriptions sits beside the repository, never inside it.
  target_compile_definitions(test_form_stream_tool PRIVATE FORMCONV_PATH="$<TARGET_FILE:formconv>"
    FORMS_FROM_THE_WILD="${FRAMEHOST_FORMS_FROM_THE_WILD}")
  add_dependencies(test_form_stream_tool formconv)
endif()
# The checks the build runs on every description.
if(TARGET formconv AND TARGET framehost_check_forms)
  framehost_unit_test(test_form_check_tool SOURCES test_form_check_tool.cpp)
  target_compile_definitions(test_form_check_tool PRIVATE FORMCONV_PATH="$<TARGET_FILE:formconv>"
                             CHECK_FORMS_PATH="$<TARGET_FILE:framehost_check_forms>" SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(test_form_check_tool formconv framehost_check_forms)
endif()
# How the build tools write their outputs.
framehost_unit_test(test_output_file SOURCES test_output_file.cpp LIBRARIES tool_output_file)
