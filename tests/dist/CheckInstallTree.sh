#!/usr/bin/env bash
# Installs a build into a temporary folder, as a package would hold it, and
# checks the tree: every file in place and nothing else, the menu entry and the
# store entry valid, the icons at their sizes, the manual pages free of warnings.
#   CheckInstallTree.sh BUILD_DIR PREFIX BINDIR DATADIR MANDIR DOCDIR APP_ID
set -euo pipefail
build=$1 prefix=$2 bindir=$3 datadir=$4 mandir=$5 docdir=$6 id=$7
export LC_ALL=C.UTF-8

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" >/dev/null
cd "$root$prefix"

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

icon_sizes=(16 32 48 64 128 256)
expected=(
  "$bindir/valdrim" "$bindir/valdrim-sim"
  "$datadir/applications/$id.desktop"
  "$datadir/metainfo/$id.metainfo.xml"
  "$mandir/man6/valdrim.6.gz" "$mandir/man6/valdrim-sim.6.gz"
  "$docdir/copyright" "$docdir/changelog.gz" "$docdir/README.md.gz"
)
for size in "${icon_sizes[@]}"; do expected+=("$datadir/icons/hicolor/${size}x${size}/apps/$id.png"); done

# Every file in place, and nothing else.
diff <(printf '%s\n' "${expected[@]}" | sort) <(find . -type f -printf '%P\n' | sort) ||
  fail "the installed files differ from the list (< missing, > not expected)"
for program in valdrim valdrim-sim; do
  [ -x "$bindir/$program" ] || fail "$bindir/$program is not executable"
done

# The menu entry: valid, starting the installed game, with an icon of its name.
desktop=$datadir/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = "$prefix/$bindir/valdrim" ] || fail "Exec=$exec_line, not $prefix/$bindir/valdrim"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "Icon= is not $id"

# The store entry: valid, launching that menu entry.
metainfo=$datadir/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches no $id.desktop"

# Each icon is as large as the folder it lies in (a PNG's width and height are
# the big-endian words at bytes 16 and 20).
for size in "${icon_sizes[@]}"; do
  png=$datadir/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || continue
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
  height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is $width x $height"
done

# The manual pages render without a single warning.
for page in valdrim valdrim-sim; do
  warnings=$(zcat "$mandir/man6/$page.6.gz" | groff -ww -man -z -Tutf8 2>&1) || fail "groff failed on $page(6)"
  [ -z "$warnings" ] || fail "groff warns on $page(6): $warnings"
done

exit $failed
