# grievance_add_test(NAME SOURCES src... LIBS lib... [GUI])
# A test runs offscreen, in en_US, with the app's debug log on, with its own settings folder and the bundle of the build.
function(grievance_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  # Header-only helpers (tests/support) are reachable from every test.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    GRIEVANCE_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
    GRIEVANCE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(${name} bundle)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GRIEVANCE_DEBUG_LOG=1;LANG=en_US.UTF-8;LC_ALL=C.UTF-8;GRIEVANCE_BUNDLE_DIR=${CMAKE_BINARY_DIR}/Resources;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${name};XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache/${name};XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/${name};QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu")
endfunction()
