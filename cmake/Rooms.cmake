# Each room's library shows its users that room's headers and no other: its
# include folder in the build tree holds a single link, named like the room, to
# the room's sources. A file that includes "ui/windows/..." therefore compiles
# only in a library that links the windows' library, so a wrong-way include
# fails to build; scripts/check-rooms.sh says which direction it broke.
function(valdrim_room_headers target room)
  set(root ${PROJECT_BINARY_DIR}/rooms/${room})
  get_filename_component(parent ${root}/${room} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${room} ${root}/${room} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
