# The component core: components, lists, strings and the form reader.
framehost_unit_test(test_component SOURCES test_component.cpp LIBRARIES vcl_core framehost_no_resources)
framehost_unit_test(test_component_list SOURCES test_component_list.cpp LIBRARIES vcl_core framehost_no_resources)
framehost_unit_test(test_strings SOURCES test_strings.cpp LIBRARIES vcl_core framehost_no_resources)
framehost_unit_test(test_form_reader SOURCES test_form_reader.cpp LIBRARIES vcl_core framehost_no_resources)
