# Run by `cmake --install` after the program's files are in place: the prefix's MIME database learns
# the model files' type and the desktop's list of programs for that type is refreshed, each where its
# tool exists. A staged install (DESTDIR set, as for a distribution's package) leaves that to the
# machine it is finally installed on.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(sim_share "${CMAKE_INSTALL_PREFIX}/${sim_datadir}")
find_program(sim_update_mime update-mime-database)
if(sim_update_mime AND EXISTS "${sim_share}/mime/packages")
  # It also remarks when the prefix is outside the desktop's search path: shown only on failure.
  execute_process(COMMAND "${sim_update_mime}" "${sim_share}/mime" RESULT_VARIABLE ergebnis ERROR_VARIABLE meldung)
  if(NOT ergebnis EQUAL 0)
    message(WARNING "update-mime-database: ${meldung}")
  endif()
endif()
find_program(sim_update_desktop update-desktop-database)
if(sim_update_desktop AND EXISTS "${sim_share}/applications")
  execute_process(COMMAND "${sim_update_desktop}" -q "${sim_share}/applications")
endif()
find_program(sim_update_icons gtk-update-icon-cache)
if(sim_update_icons AND EXISTS "${sim_share}/icons/hicolor/index.theme")
  execute_process(COMMAND "${sim_update_icons}" -q "${sim_share}/icons/hicolor")
endif()
