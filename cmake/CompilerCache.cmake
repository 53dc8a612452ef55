# VALDRIM_CCACHE: every compile goes through ccache when it is installed, so that a build of sources
# compiled before (another clone, another preset's build of the same files, a rebuilt folder) takes
# the objects from the cache. The cache is keyed on paths relative to the source tree, so that
# clones in other folders share it; precompiled headers are taken as they are.
option(VALDRIM_CCACHE "Compile through ccache when it is installed" ON)
if(VALDRIM_CCACHE)
  find_program(VALDRIM_CCACHE_PROGRAM ccache)
  if(VALDRIM_CCACHE_PROGRAM)
    set(launcher ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=true
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${VALDRIM_CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    message(STATUS "Compiling through ${VALDRIM_CCACHE_PROGRAM}")
  endif()
endif()
