# The control model: alignment, Tab order, scrolling, visibility, peers.
framehost_unit_test(test_controls SOURCES test_align.cpp test_tab_order.cpp test_scrolling.cpp test_peers.cpp
                    LIBRARIES vcl_controls framehost_no_resources)
