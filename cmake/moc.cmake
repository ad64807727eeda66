# Every target's moc runs through cmake/moc_proje_yolu.sh.in, which hands moc
# only the project's own include folders. moc follows a header's includes
# for their macros; with the whole include path it reads Qt's, the C++
# library's and Boost's headers again for every one of the ~200 headers with
# Qt objects (minutes on two cores), and what it writes is the same: the
# project's headers use no macro of those headers in their Qt classes.
if(NOT CMAKE_HOST_UNIX OR NOT TARGET Qt6::moc)
  return()
endif()
get_target_property(DARE_MOC Qt6::moc IMPORTED_LOCATION)
if(NOT DARE_MOC)
  get_target_property(DARE_MOC Qt6::moc LOCATION)
endif()
if(NOT DARE_MOC)
  return()
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc_proje_yolu.sh.in ${PROJECT_BINARY_DIR}/moc_proje_yolu.sh @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(dare_moc_yolu klasor)
  get_property(hedefler DIRECTORY ${klasor} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(h IN LISTS hedefler)
    get_target_property(moc ${h} AUTOMOC)
    if(moc)
      set_target_properties(${h} PROPERTIES AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc_proje_yolu.sh)
    endif()
  endforeach()
  get_property(altlar DIRECTORY ${klasor} PROPERTY SUBDIRECTORIES)
  foreach(a IN LISTS altlar)
    dare_moc_yolu(${a})
  endforeach()
endfunction()
dare_moc_yolu(${PROJECT_SOURCE_DIR})
