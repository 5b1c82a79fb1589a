# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the web site: cmake -DSITE=... -DPROGRAM_DIR=... -DSOURCE=...
# -DBINARY=... -DICON=... -DVERSION=... -P site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY ${PROGRAM_DIR}/testek.js ${PROGRAM_DIR}/testek.wasm ${PROGRAM_DIR}/qtloader.js
          ${SOURCE}/page.js ${SOURCE}/page.css ${BINARY}/index.html ${BINARY}/manifest.webmanifest
     DESTINATION ${SITE})
file(COPY ${ICON} DESTINATION ${SITE})
file(RENAME ${SITE}/hu.testek.Testek.svg ${SITE}/icon.svg)
file(COPY_FILE ${BINARY}/icons/192.png ${SITE}/icon-192.png)
file(COPY_FILE ${BINARY}/icons/256.png ${SITE}/icon-256.png)

# The page's loading line counts the program's bytes, whatever encoding the
# server sends them in.
file(SIZE ${SITE}/testek.wasm wasm_size)
file(READ ${SITE}/page.js page)
string(REPLACE "@WASM_SIZE@" "${wasm_size}" page "${page}")
file(WRITE ${SITE}/page.js "${page}")

# The service worker keeps every file of the site; its cache is named by a
# digest of them all, so that a new build replaces the old files at once.
set(files index.html page.js page.css qtloader.js testek.js testek.wasm manifest.webmanifest
          icon.svg icon-192.png icon-256.png)
set(all "")
set(listed "")
foreach(f ${files})
    file(SHA256 ${SITE}/${f} digest)
    string(APPEND all "${f} ${digest}\n")
    string(APPEND listed "    './${f}',\n")
endforeach()
string(SHA256 cache_digest "${all}")
string(SUBSTRING ${cache_digest} 0 16 cache_digest)
set(TESTEK_CACHE_NAME "testek-${VERSION}-${cache_digest}")
set(TESTEK_CACHED_FILES "    './',\n${listed}")
configure_file(${SOURCE}/service-worker.js.in ${SITE}/service-worker.js @ONLY)

# Pre-compressed copies for servers that send them as they are.
foreach(f testek.wasm testek.js qtloader.js)
    execute_process(COMMAND brotli -q 11 -f -k -o ${SITE}/${f}.br ${SITE}/${f} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND gzip -9 -n -f -k ${SITE}/${f} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
