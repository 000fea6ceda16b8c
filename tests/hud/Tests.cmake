# The controls once more, in a window of another shape than the design's.
gtest_discover_tests(tests-hud DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_SUFFIX .wide TEST_LIST wide_hud_tests
                     TEST_FILTER "TowerRingsTest.*:BattleDialogsTest.*:ControlBarTest.*"
                     PROPERTIES TIMEOUT 600 ENVIRONMENT WIDE_WINDOW=1 LABELS release-only)
