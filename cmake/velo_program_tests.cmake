# A demo program's tests, from its folder under tests/:
#
#   velo_add_program_tests(PROGRAM name SOURCES ... [LIBS ...] [STEPS file] [HELP_STEPS file]
#                          [DATA_FILES file ...] [ACCESSIBLE])
#
# SOURCES make the GoogleTest program <name>_tests, linked with the program's window and the
# ProgramTest fixture (tests/support/program_test.h). STEPS run the built program on Xvfb from a
# copy of its folder that has no help file two levels up (realwindow.<name>: Help says "Help
# file not found"), HELP_STEPS from its own folder in the build (realwindow.<name>_help: the
# viewer opens). DATA_FILES are the other files the program names two levels up (a picture): they
# are copied beside the copy's folder as the build has them. Files are relative to the calling
# folder. ACCESSIBLE lets the STEPS read the window as a screen reader does (screen_reader).
function(velo_add_program_tests)
  cmake_parse_arguments(T "ACCESSIBLE" "PROGRAM;STEPS;HELP_STEPS" "SOURCES;LIBS;DATA_FILES" ${ARGN})
  set(name ${T_PROGRAM})
  velo_add_test(NAME ${name}_tests SOURCES ${T_SOURCES} LIBS ${name}_window velo_program_test ${T_LIBS})

  if(T_STEPS)
    # The program and its help module, alone in a folder of the same shape as the build's.
    set(nohelp_dir ${CMAKE_CURRENT_BINARY_DIR}/nohelp/bin/${name})
    set(copy_data "")
    if(T_DATA_FILES)
      set(copy_data COMMAND ${CMAKE_COMMAND} -E copy ${T_DATA_FILES} ${CMAKE_CURRENT_BINARY_DIR}/nohelp)
    endif()
    add_custom_command(OUTPUT ${nohelp_dir}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${nohelp_dir}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${name}> $<TARGET_FILE:htmlhelp_module> ${nohelp_dir}
      COMMAND ${CMAKE_COMMAND} -E rename ${nohelp_dir}/$<TARGET_FILE_NAME:htmlhelp_module> ${nohelp_dir}/hhctrl.ocx
      ${copy_data}
      DEPENDS ${name} htmlhelp_module ${T_DATA_FILES}
      VERBATIM)
    add_custom_target(${name}_nohelp ALL DEPENDS ${nohelp_dir}/${name})
    get_filename_component(steps ${T_STEPS} ABSOLUTE)
    set(accessible "")
    if(T_ACCESSIBLE)
      set(accessible ACCESSIBLE)
    endif()
    velo_add_realwindow_test(NAME realwindow.${name} EXECUTABLE ${nohelp_dir}/${name} STEPS ${steps} ${accessible})
  endif()
  if(T_HELP_STEPS)
    get_filename_component(help_steps ${T_HELP_STEPS} ABSOLUTE)
    velo_add_realwindow_test(NAME realwindow.${name}_help PROGRAM ${name} STEPS ${help_steps})
  endif()
endfunction()
