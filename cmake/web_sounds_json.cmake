# The web page's list of sounds: the same as the desktop's, naming the Ogg files the page
# carries in place of the WAV ones.  cmake -DIN=... -DOUT=... -P web_sounds_json.cmake
file(READ "${IN}" sounds)
string(REGEX REPLACE "(\"Audio/[^\"]*)\\.wav\"" "\\1.ogg\"" sounds "${sounds}")
file(WRITE "${OUT}" "${sounds}")
