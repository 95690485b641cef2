# Sourced: the Debian source packages the browser build compiles for the web.
web_source_packages=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf sqlite3)

# Downloads each source package once into $web_sources (as .dsc + tarballs).
# A security update whose files the mirror lacks falls back to the release's own.
web_fetch_sources() {
  mkdir -p "$web_sources"
  local p
  for p in "${web_source_packages[@]}"; do
    if compgen -G "$web_sources/${p}_*.dsc" >/dev/null; then continue; fi
    echo "setup: fetching the Debian source of $p"
    (cd "$web_sources" && { apt-get source -qq --download-only "$p" 2>/dev/null ||
      apt-get source -qq --download-only "$p/bookworm"; }) ||
      { echo "setup: cannot fetch the source package $p" >&2; return 1; }
  done
}
