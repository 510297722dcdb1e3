# Settings shared by all of the project's own targets.
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# Warnings for our own code (not for third-party headers), errors in CI; sanitizers when asked.
function(velo_target_options target)
  # -Wno-restrict: GCC 12 reports overlaps inside std::string concatenation that cannot occur.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  if(VELO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# GCC's "undefined" leaves out float-to-integer overflow, so it is named on its own.
if(VELO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# ThreadSanitizer, for the threaded tests (the tsan preset builds only those).
if(VELO_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# A GoogleTest program run by CTest. Widget tests link velo_test_main, which starts Qt offscreen.
#   velo_add_test(NAME name SOURCES ... LIBS ... [LABELS ...])
function(velo_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest)
  velo_target_options(${T_NAME})
  # Discovery runs when the tests run, not at build time, with the tests' own environment.
  # A parameterised test keeps the name its suite's generator gives, without its value's dump.
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${T_LABELS}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# A demo program: its window's sources become a library (so tests can drive the real window),
# and the executable lands in <build>/bin/<name>/<name>.
#   velo_add_program(name SOURCES ...)
function(velo_add_program name)
  cmake_parse_arguments(P "" "" "SOURCES" ${ARGN})
  add_library(${name}_window STATIC ${P_SOURCES})
  target_link_libraries(${name}_window PUBLIC shell)
  velo_target_options(${name}_window)
  add_executable(${name})
  target_link_libraries(${name} PRIVATE ${name}_window shell_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELO_BIN_DIR}/${name})
  # The help module lies beside the program, where its first Help click loads it by absolute
  # path; kept up to date whenever the module is rebuilt, not only when the program is.
  set(help_module ${VELO_BIN_DIR}/${name}/hhctrl.ocx)
  add_custom_command(OUTPUT ${help_module}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:htmlhelp_module> ${help_module}
    DEPENDS htmlhelp_module
    COMMENT "Placing hhctrl.ocx beside ${name}"
    VERBATIM)
  add_custom_target(${name}_help_module DEPENDS ${help_module})
  add_dependencies(${name} ${name}_help_module velographdemohelp)
endfunction()
