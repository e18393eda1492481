# Writes the AppStream metainfo from its template. With a SCREENSHOT_URL (where the build's
# screenshot is published) it names the screenshot, its size read from the PNG header (width
# and height are the 4-byte big-endian numbers at offset 16); without one it names none, as
# an address nobody serves fails every validation that looks it up.
# Run as: cmake -DTEMPLATE=... -DOUT=... -DSCREENSHOT=... -DSCREENSHOT_URL=... -P metainfo.cmake
file(READ ${SCREENSHOT} header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING ${header} 0 8 w_hex)
string(SUBSTRING ${header} 8 8 h_hex)
math(EXPR POBBIN_SCREENSHOT_W "0x${w_hex}")
math(EXPR POBBIN_SCREENSHOT_H "0x${h_hex}")
set(POBBIN_SCREENSHOTS "")
if(SCREENSHOT_URL)
  set(POBBIN_SCREENSHOTS "  <screenshots>
    <screenshot type=\"default\">
      <caption>The bird in flight between the pipes</caption>
      <image type=\"source\" width=\"${POBBIN_SCREENSHOT_W}\" height=\"${POBBIN_SCREENSHOT_H}\">${SCREENSHOT_URL}</image>
    </screenshot>
  </screenshots>
")
endif()
configure_file(${TEMPLATE} ${OUT} @ONLY)
