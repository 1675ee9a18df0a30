# cmake -DSOURCE_DIR=... -DCLANG_FORMAT=... -P FormatCheck.cmake
# Fails when a tracked C++ file differs from what the format tool makes of it.
execute_process(COMMAND git ls-files -- "*.cpp" "*.h"
  WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE listed RESULT_VARIABLE git_result)
if(NOT git_result EQUAL 0)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
    ${SOURCE_DIR}/devservice/*.cpp ${SOURCE_DIR}/devservice/*.h ${SOURCE_DIR}/plugins/*.cpp
    ${SOURCE_DIR}/plugins/*.h ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
else()
  string(REPLACE "\n" ";" files "${listed}")
endif()
list(FILTER files EXCLUDE REGEX "^$")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Not formatted (run clang-format -i on these):\n${complaints}")
endif()
