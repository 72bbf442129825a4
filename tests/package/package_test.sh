#!/usr/bin/env bash
# Checks of what an install and the .deb package hold, one check per call:
#   package_test.sh desktop  FILE.desktop
#   package_test.sh metainfo FILE.metainfo.xml
#   package_test.sh mime     FILE.xml
#   package_test.sh build    BUILD_DIR OUT_DIR   (makes the .deb with cpack)
#   package_test.sh lintian  OUT_DIR
#   package_test.sh unpacked OUT_DIR
# Exits 77 (CTest's skip) when a tool the check needs is missing.
set -euo pipefail

skip_without() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is missing"
      exit 77
    fi
  done
}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The one .deb that `build` left in OUT_DIR.
deb_in() {
  local debs=("$1"/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one .deb in $1: ${debs[*]}"
  echo "${debs[0]}"
}

check=$1
shift
case $check in
  desktop)
    skip_without desktop-file-validate
    # It exits 0 on warnings; they count as failures here. Hints pass.
    out=$(desktop-file-validate "$1") || fail "$out"
    if grep -v '^[^:]*: hint:' <<<"$out" | grep -q .; then fail "$out"; fi
    echo "$out"
    ;;

  metainfo)
    skip_without appstreamcli
    appstreamcli validate --no-net --strict "$1"
    ;;

  mime)
    skip_without update-mime-database xmllint
    xmllint --noout "$1"
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    db=$data/mime
    mkdir -p "$db/packages"
    cp "$1" "$db/packages/"
    # Warnings of an unknown element or a bad glob go to standard error; the
    # folder is made a data folder, so no note says it is not one.
    errors=$(XDG_DATA_DIRS=$data update-mime-database "$db" 2>&1 >/dev/null)
    [ -z "$errors" ] || fail "$errors"
    grep -qx '50:application/x-lemvara:\*\.lmv' "$db/globs2" || fail "no *.lmv glob: $(cat "$db/globs2")"
    grep -q 'xml:lang="hr"' "$db/application/x-lemvara.xml" || fail "no Croatian comment"
    grep -qx 'application/x-lemvara text/plain' "$db/subclasses" || fail "not a kind of text/plain"
    ;;

  build)
    skip_without cpack dpkg-deb dpkg-shlibdeps
    rm -rf "$2"
    cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2"
    deb_in "$2"
    ;;

  lintian)
    skip_without lintian
    deb=$(deb_in "$1")
    root_flag=()
    if [ "$(id -u)" -eq 0 ]; then root_flag=(--allow-root); fi
    # Errors fail; warnings and notes are shown for the record.
    lintian "${root_flag[@]}" --fail-on error --display-info "$deb"
    ;;

  unpacked)
    skip_without dpkg-deb appstreamcli file python3
    deb=$(deb_in "$1")
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root"
    cli=$root/usr/bin/lemvara-cli
    share=$root/usr/share

    # Everything an install puts in place.
    for f in bin/lemvara bin/lemvara-cli share/lemvara/Lemvara_predlozak.docx \
      share/lemvara/Lemvara_presjeci.txt \
      share/applications/hr.lemvara.Lemvara.desktop \
      share/icons/hicolor/scalable/apps/hr.lemvara.Lemvara.svg \
      share/mime/packages/hr.lemvara.Lemvara.xml \
      share/metainfo/hr.lemvara.Lemvara.metainfo.xml \
      share/man/man1/lemvara.1.gz share/man/man1/lemvara-cli.1.gz \
      share/doc/lemvara/copyright share/doc/lemvara/changelog.gz; do
      [ -f "$root/usr/$f" ] || fail "missing usr/$f"
    done
    for p in "$root"/usr/bin/*; do
      file "$p" | grep -q ', stripped' || fail "not stripped: $(file "$p")"
    done
    # The description, its desktop entry and its icon agree.
    appstreamcli validate-tree --no-net "$root"

    # One version: the package's and the program's.
    version=$(dpkg-deb -f "$deb" Version)
    [ "$("$cli" --version)" = "lemvara-cli $version" ] || fail "--version: $("$cli" --version)"
    depends=$(dpkg-deb -f "$deb" Depends)
    for d in libc6 qt6-translations-l10n; do
      grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
    done
    grep -q 'libreoffice-writer' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "no Recommends"

    # The manual page documents every option of the usage text.
    page=$(zcat "$share/man/man1/lemvara-cli.1.gz")
    for option in $("$cli" --help | grep -o -- '--[a-z]*' | sort -u); do
      grep -qF -- "${option//-/\\-}" <<<"$page" || fail "the manual page lacks $option"
    done

    # --docx fills the installed template: none lies beside the program, and
    # a link elsewhere (as in a PATH folder) leads to the real program.
    printf '[Lemvara]\r\nb=14\r\n' >"$root/krov.lmv"
    [ ! -e "$root/usr/bin/Lemvara_predlozak.docx" ] || fail "a template beside the program"
    ln -s "$cli" "$root/veza"
    for program in "$cli" "$root/veza"; do
      rm -f "$root/krov.docx"
      "$program" --docx "$root/krov.docx" "$root/krov.lmv" || fail "$program --docx"
      # Filled: the class of the input is in the text.
      python3 -c 'import sys, zipfile
sys.exit(b"C24" not in zipfile.ZipFile(sys.argv[1]).read("word/document.xml"))' \
        "$root/krov.docx" || fail "$program: the report is not filled"
    done
    # Without it, the message names the installed place.
    mv "$share/lemvara/Lemvara_predlozak.docx" "$root/"
    status=0
    message=$("$cli" --docx "$root/nema.docx" "$root/krov.lmv" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "status $status without the template"
    grep -qF "$share/lemvara/Lemvara_predlozak.docx" <<<"$message" || fail "$message"
    ;;

  *)
    fail "unknown check $check"
    ;;
esac
