# The control model: alignment, Tab order, scrolling, visibility, peers.
framehost_unit_test(test_controls SOURCES test_align.cpp test_tab_order.cpp test_dialog_keys.cpp test_scrolling.cpp test_peers.cpp
                    test_graphic_controls.cpp test_control_properties.cpp
                    LIBRARIES vcl_controls framehost_no_resources)
# Stored values through the real reader into the real control classes: ranges and extremes.
framehost_unit_test(test_stored_values SOURCES test_stored_values.cpp
                    LIBRARIES vcl_controls framehost_no_resources)
framehost_unit_test(test_read_failures SOURCES test_read_failures.cpp LIBRARIES vcl_controls framehost_no_resources)
# A viewer's reading of descriptions from elsewhere, and the program's, which stays strict.
framehost_unit_test(test_lenient_reading SOURCES test_lenient_reading.cpp LIBRARIES vcl_controls framehost_no_resources)
if(TARGET formconv_check)
  framehost_unit_test(test_lenient_reading_corpus SOURCES test_lenient_reading_corpus.cpp
                      LIBRARIES formconv_check framehost_forms framehost_no_resources)
  target_compile_definitions(test_lenient_reading_corpus PRIVATE FORMS_FROM_THE_WILD="${FRAMEHOST_FORMS_FROM_THE_WILD}"
                             PROGRAM_SOURCE_DIR="${PROJECT_SOURCE_DIR}/app")
endif()
# The standard windowed controls, read strictly, and what they do.
framehost_unit_test(test_standard_controls SOURCES test_standard_controls.cpp
                    LIBRARIES vcl_controls framehost_no_resources)
# The common controls' model: pages, status panels, bars.
framehost_unit_test(test_comctrls SOURCES test_comctrls.cpp LIBRARIES vcl_controls framehost_no_resources)
# Menus: the stored tree, clicks, a form's menu bar, popup menus.
framehost_unit_test(test_menus SOURCES test_menus.cpp LIBRARIES vcl_controls framehost_no_resources)
framehost_unit_test(test_own_properties SOURCES test_own_properties.cpp test_glyph_placement.cpp
                    LIBRARIES vcl_controls framehost_no_resources)

# What every component and control stores beside its own class's properties.
framehost_unit_test(test_common_properties SOURCES test_common_properties.cpp
                    LIBRARIES vcl_controls framehost_no_resources)
