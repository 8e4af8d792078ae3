# Writes a C++ source that holds the bytes of the shipped help topics and opening screen,
# so that `gridsage-data sample` can write them beside the tables it generates.
#   cmake -DOUT=SampleTexts.cpp -DHELP=help.txt -DOPENING=opening.txt -P EmbedTexts.cmake
function(byte_array variable file)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
  set(${variable} "${bytes}" PARENT_SCOPE)
endfunction()

byte_array(help_bytes ${HELP})
byte_array(opening_bytes ${OPENING})
file(WRITE ${OUT}.new
  "// Generated from data/help.txt and data/opening.txt by datatool/EmbedTexts.cmake.\n"
  "#include \"datatool/SampleTexts.h\"\n\n"
  "namespace gs::datatool {\n\nnamespace {\n\n"
  "const unsigned char kHelp[] = {${help_bytes}0};\n"
  "const unsigned char kOpening[] = {${opening_bytes}0};\n\n"
  "std::string_view View(const unsigned char* bytes, std::size_t size) {\n"
  "  return {reinterpret_cast<const char*>(bytes), size - 1};\n}\n\n"
  "}  // namespace\n\n"
  "std::string_view SampleHelpSource() { return View(kHelp, sizeof kHelp); }\n"
  "std::string_view SampleOpeningSource() { return View(kOpening, sizeof kOpening); }\n\n"
  "}  // namespace gs::datatool\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
