# Install rules of the library, by component, so that `cmake --install build --component NAME` puts
# one part in place (the whole tree installs them all):
#   tavolix      the shared object libtavolix.so.1 (a link to libtavolix.so.1.0.0)
#   tavolix-dev  tavolix.h, the libtavolix.so link, tavolix.pc and the CMake package "tavolix"
#                (tavolixConfig.cmake, its version file and the imported target Tavolix::tavolix)
#   tavolix-sim  the laser sensor simulator tavolix-lasersim (rule in tools/)
# The pkg-config file and the CMake package find everything relative to where they are installed,
# so the tree may be installed into any prefix (cmake --install --prefix) and moved.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(tavolix_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/tavolix)
set(tavolix_pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

target_include_directories(tavolix INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
install(TARGETS tavolix EXPORT tavolixTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT tavolix NAMELINK_COMPONENT tavolix-dev)
install(FILES include/tavolix.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT tavolix-dev)

install(EXPORT tavolixTargets NAMESPACE Tavolix:: DESTINATION ${tavolix_cmake_dir} COMPONENT tavolix-dev)
configure_package_config_file(tavolixConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/tavolixConfig.cmake
                              INSTALL_DESTINATION ${tavolix_cmake_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/tavolixConfigVersion.cmake
                                 VERSION ${TAVOLIX_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tavolixConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/tavolixConfigVersion.cmake
        DESTINATION ${tavolix_cmake_dir} COMPONENT tavolix-dev)

# pkg-config: the prefix as seen from the .pc file's own folder (${pcfiledir}), unless the folders
# were given as absolute paths.
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(tavolix_pc_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(tavolix_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
if(IS_ABSOLUTE "${tavolix_pkgconfig_dir}")
  set(tavolix_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH tavolix_pc_up "/p/${tavolix_pkgconfig_dir}" "/p")
  string(REGEX REPLACE "/$" "" tavolix_pc_up "${tavolix_pc_up}")
  set(tavolix_pc_prefix "\${pcfiledir}/${tavolix_pc_up}")
endif()
configure_file(tavolix.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tavolix.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tavolix.pc DESTINATION ${tavolix_pkgconfig_dir} COMPONENT tavolix-dev)
