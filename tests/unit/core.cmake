# The component core: components, lists, strings and the form reader.
framehost_unit_test(test_component SOURCES test_component.cpp LIBRARIES vcl_core framehost_no_resources)
framehost_unit_test(test_component_list SOURCES test_component_list.cpp LIBRARIES vcl_core framehost_no_resources)
framehost_unit_test(test_strings SOURCES test_strings.cpp LIBRARIES vcl_core framehost_no_resources)
framehost_unit_test(test_form_reader SOURCES test_form_reader.cpp LIBRARIES vcl_core framehost_no_resources)
# The name rules under a Turkish and a Latin-1 locale (scripts/setup makes both).
framehost_unit_test(test_name_locale SOURCES test_name_locale.cpp LIBRARIES vcl_controls framehost_no_resources)
