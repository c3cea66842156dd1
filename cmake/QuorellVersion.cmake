# Every deliverable carries its version in an ELF section of its own, which the
# Version dialog reads without reading the file (platform/module_version.h).
set(QUORELL_VERSION_TEXT
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")

# The splash shows the same version, without its build number.
set(QUORELL_PRODUCT_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")

function(quorell_mark_deliverable target)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/platform/module_version_mark.cpp)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/module_version_mark.cpp
    TARGET_DIRECTORY ${target}
    PROPERTIES COMPILE_DEFINITIONS "QUORELL_VERSION_TEXT=\"${QUORELL_VERSION_TEXT}\"")
endfunction()
