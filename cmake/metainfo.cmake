# Writes the AppStream metainfo from its template with the screenshot's size read from the
# PNG header (width and height are the 4-byte big-endian numbers at offset 16).
# Run as: cmake -DTEMPLATE=... -DOUT=... -DSCREENSHOT=... -DSCREENSHOT_URL=... -P metainfo.cmake
file(READ ${SCREENSHOT} header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING ${header} 0 8 w_hex)
string(SUBSTRING ${header} 8 8 h_hex)
math(EXPR POBBIN_SCREENSHOT_W "0x${w_hex}")
math(EXPR POBBIN_SCREENSHOT_H "0x${h_hex}")
set(POBBIN_SCREENSHOT_URL ${SCREENSHOT_URL})
configure_file(${TEMPLATE} ${OUT} @ONLY)
