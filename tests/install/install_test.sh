#!/usr/bin/env bash
# Installs the build tree into a scratch prefix, checks what a desktop needs is there and valid,
# moves the tree, and starts the installed game headless from its new place: it must find its
# assets and sprites beside itself, with no --assets.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$dir/first" >/dev/null
# A moved tree still works: the game finds its assets from its own folder.
mv "$dir/first" "$dir/prefix"
prefix=$dir/prefix

for f in bin/gearfall \
         share/applications/gearfall.desktop \
         share/metainfo/org.gearfall.Gearfall.metainfo.xml \
         share/icons/hicolor/scalable/apps/gearfall.svg \
         share/gearfall/refdata/units.txt \
         share/gearfall/templates/ui/Win_MainWindow.json \
         share/gearfall/icons/coin.png; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
[ -x "$prefix/bin/gearfall" ] || fail "bin/gearfall is not executable"
if find "$prefix/share/gearfall" -name '*.svg' | grep -q .; then
  fail "SVG sources were installed with the assets"
fi

# Each hicolor icon is a PNG of the size its folder names.
for size in 16 24 32 48 64 128 256 512; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/gearfall.png
  [ -f "$png" ] || fail "missing icon $size"
  read -r w h < <(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n"; print(*struct.unpack(">II", d[16:24]))' "$png") \
    || fail "icon $size is not a PNG"
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "icon $size is ${w}x${h}"
done

desktop-file-validate "$prefix/share/applications/gearfall.desktop" || fail "desktop entry does not validate"
grep -qx 'Exec=gearfall' "$prefix/share/applications/gearfall.desktop" || fail "desktop entry does not start gearfall"
grep -qx 'Icon=gearfall' "$prefix/share/applications/gearfall.desktop" || fail "desktop entry names another icon"
appstreamcli validate --no-net "$prefix/share/metainfo/org.gearfall.Gearfall.metainfo.xml" >"$dir/appstream.txt" 2>&1 \
  || { cat "$dir/appstream.txt"; fail "metainfo does not validate"; }
grep -q '@PROJECT_VERSION@' "$prefix/share/metainfo/org.gearfall.Gearfall.metainfo.xml" && fail "metainfo version not filled in"

# --version: one line, name, version, build type, commit (or "unknown" outside git).
version=$("$prefix/bin/gearfall" --version)
[ "$(printf '%s\n' "$version" | wc -l)" = 1 ] || fail "--version printed several lines: $version"
[[ $version =~ ^Gearfall\ [0-9]+\.[0-9]+(\.[0-9]+)?\ \([A-Za-z]+,\ commit\ ([0-9a-f]{7,40}|unknown)\)$ ]] \
  || fail "--version printed \"$version\""

# Started from elsewhere, headless, with a picture: the first log line is the version line, the
# assets are the installed ones and every sprite is found.
cd "$dir"
"$prefix/bin/gearfall" --headless --seconds 5 --save-dir "$dir/save" --screenshot "$dir/shot.png" \
  >"$dir/out.txt" 2>"$dir/log.txt" || { cat "$dir/log.txt"; fail "the installed game did not run"; }
first=$(head -n 1 "$dir/log.txt" | sed 's/^\[[^]]*\] \[[a-z]*\] //')
[ "$first" = "$version" ] || fail "first log line is \"$first\", not the version line"
grep -qF "Assets: $prefix/share/gearfall" "$dir/log.txt" || fail "the game did not use the installed assets"
if grep -q 'not found' "$dir/log.txt"; then
  grep 'not found' "$dir/log.txt" >&2
  fail "the installed game misses files"
fi
[ -s "$dir/shot.png" ] || fail "no screenshot"
[ -f "$dir/save/save.db" ] || fail "no save written in --save-dir"
echo "install tree ok: $(find "$prefix" -type f | wc -l) files"
