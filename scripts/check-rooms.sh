#!/usr/bin/env bash
# Fails when a room includes a header from a room it must not use. The allowed
# directions are the ```rooms block of README.md's Layout section, one room a
# line ("room: the rooms it uses"); tests/ and bench/ may use every room.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A uses=()
rooms=()
while IFS= read -r line; do
  room=${line%%:*}
  rooms+=("$room")
  uses[$room]=" $room ${line#*:} "
done < <(sed -n '/^```rooms$/,/^```$/{/^```/d;p}' README.md)
[ ${#rooms[@]} -gt 0 ] || { echo "check-rooms: README.md has no rooms block" >&2; exit 2; }

# The room a path lies in, into $room_found: the longest room name that is a folder prefix of it.
# Plain shell, no subshell: this runs once per include.
room_of() {
  local path=$1 room
  room_found=""
  for room in "${rooms[@]}"; do
    if [[ $path == "$room"/* && ${#room} -gt ${#room_found} ]]; then room_found=$room; fi
  done
}

# The path $1 with its "." and ".." folders resolved, into $normal.
normalise() {
  local part parts=() IFS=/
  for part in $1; do
    case "$part" in
      '' | .) ;;
      ..) [ ${#parts[@]} -gt 0 ] && unset 'parts[-1]' ;;
      *) parts+=("$part") ;;
    esac
  done
  normal="${parts[*]}"
}

checked=0
wrong=0
while IFS= read -r file; do
  room_of "$file"
  from=$room_found
  [ -n "$from" ] || continue
  dir=${file%/*}
  while IFS= read -r included; do
    # A name beside the including file is in its own folder; any other is from the source root.
    if [ -f "$dir/$included" ]; then target=$dir/$included; else target=$included; fi
    normalise "$target"
    room_of "$normal"
    to=$room_found
    checked=$((checked + 1))
    if [ -n "$to" ] && [[ ${uses[$from]} != *" $to "* ]]; then
      echo "$file includes \"$included\": $from does not use $to"
      wrong=$((wrong + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files -- '*.h' '*.cpp')

echo "rooms: $checked includes checked, $wrong from a room that must not be used"
[ "$wrong" -eq 0 ]
