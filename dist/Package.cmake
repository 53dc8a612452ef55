# The Debian package, made by CPack's DEB generator from the install tree:
#   cmake --workflow --preset package
# Its library dependencies are computed from the programs (dpkg-shlibdeps); the
# rest are what the programs use at run time without linking to it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME valdrim)
set(CPACK_PACKAGE_VENDOR "The Valdrim authors")
set(CPACK_PACKAGE_CONTACT "The Valdrim authors <valdrim@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "watch two fighters born from your digits duel")
set(CPACK_PACKAGE_DESCRIPTION "Valdrim is a small game in which two computer-controlled fighters duel while
you watch. Each side's fighter is born from ten digits that its player types:
fixed formulas with a random part turn them into a class, hit points, magic
points and five attributes. The fighters then act on their own, with hits,
misses, cures and seven kinds of magic, until one falls; the winner gains
experience, may level up and be promoted, and the loser's player types ten new
digits.

The game speaks English or Traditional Chinese, asked at every start. The
package also holds valdrim-sim, which runs the same battles without a window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VALDRIM_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugins that draw the windows. (dpkg-shlibdeps adds qt6-base-abi
# itself, for the close requests seen through Qt's private interface.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The game runs without these: without the fonts Qt draws the texts in another
# serif font (Chinese in whatever font has the characters, or as boxes), and
# without the translations Qt's own buttons read in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-arphic-uming, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# Stripped as Debian strips programs: also without the compiler's .comment section.
if(VALDRIM_BUILD_UI)
  foreach(program IN ITEMS valdrim valdrim-sim)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endforeach()
endif()
# Two builds of one commit give the same package: every time in it is the date of
# the changelog's latest entry, as SOURCE_DATE_EPOCH asks of the DEB generator.
execute_process(COMMAND dpkg-parsechangelog -l ${PROJECT_SOURCE_DIR}/dist/changelog -S Timestamp
                OUTPUT_VARIABLE VALDRIM_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackSourceDate.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(ENV{SOURCE_DATE_EPOCH} ${VALDRIM_SOURCE_DATE_EPOCH})\n")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
