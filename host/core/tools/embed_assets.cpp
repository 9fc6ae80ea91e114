// Embeds the built web client: every file of the folder, Brotli-compressed, in one blob that the
// generated source includes with .incbin, plus a sorted index. Outputs are rewritten only when
// their content changes, so an unchanged client does not relink the host.
#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

// Content is compared first, so an equal file keeps its modification time and the build sees no
// change. Otherwise the text goes to a neighbouring temporary file that is renamed over the
// target, so the target's name never refers to a file still being written.
void writeIfChanged(const fs::path& p, const std::string& content) {
  std::error_code ec;
  if (fs::exists(p, ec) && readFile(p) == content) return;
  fs::path temp = p;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  fs::rename(temp, p);
}

std::string compress(const std::string& data) {
  // The buffer has the encoder's worst-case size. The size variable goes in as that capacity and
  // comes back as the bytes used, to which the string is then cut.
  std::string out(BrotliEncoderMaxCompressedSize(data.size()), '\0');
  size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             data.size(), reinterpret_cast<const uint8_t*>(data.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli failed");
  }
  out.resize(size);
  return out;
}

// Returns the text as a quoted C literal.
std::string cString(const std::string& text) {
  std::string out = "\"";
  // Bytes are read as unsigned, so 0xC3 prints as \303 and not as a long negative value that would
  // overrun the buffer.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      // Three octal digits are the most such an escape can take, so a newline followed by the
      // character 1 becomes \0121 and is still read as two characters.
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// A fingerprint for telling contents apart, not for protection. The multiplication wraps modulo
// 2^64, which is defined for unsigned types.
std::uint64_t fnv1a(const std::string& data) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : data) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: embed_assets <folder> <out.cpp> <out.bin>\n";
    return 2;
  }
  try {
    // Resolving the folder first gives the relative paths below a fixed base. A folder that does
    // not exist throws here and ends with exit code 1.
    fs::path root = fs::canonical(argv[1]);
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_regular_file()) paths.push_back("/" + fs::relative(entry.path(), root).string());
    }
    // Directory order is unspecified. Sorting gives the same output for the same files and puts
    // the index in path order.
    std::sort(paths.begin(), paths.end());

    std::string blob;
    std::ostringstream index;
    for (const auto& path : paths) {
      std::string packed = compress(readFile(root / path.substr(1)));
      // The offset is the blob's size before this file is added: packed files of 100 and 40 bytes
      // get the pairs 0, 100 and 100, 40.
      index << "    {" << cString(path) << ", " << blob.size() << ", " << packed.size() << "},\n";
      blob += packed;
    }
    // An absolute path keeps .incbin independent of the directory in which the assembler is run.
    fs::path blobPath = fs::absolute(argv[3]);
    std::string quotedPath = cString(blobPath.string());
    std::ostringstream cpp;
    // The fingerprint changes this source whenever the blob changes. A compiler does not list
    // .incbin files as dependencies, so without it new content could leave the old object file in
    // place.
    cpp << "// Generated from " << root.string() << " by embed_assets; content " << std::hex
        << fnv1a(blob) << std::dec << ".\n"
        << "#include <array>\n\n#include \"host/gtk/web_client_assets.h\"\n\n"
        << "__asm__(\".section .rodata\\n.balign 16\\n.global rimbawan_web_blob\\n"
        << ".hidden rimbawan_web_blob\\nrimbawan_web_blob:\\n.incbin \\\""
        << quotedPath.substr(1, quotedPath.size() - 2) << "\\\"\\n.global rimbawan_web_blob_end\\n"
        << ".hidden rimbawan_web_blob_end\\nrimbawan_web_blob_end:\\n.previous\\n\");\n"
        << "extern \"C\" const unsigned char rimbawan_web_blob[];\n"
        << "extern \"C\" const unsigned char rimbawan_web_blob_end[];\n\n"
        << "namespace {\nconstexpr std::array<rimbawan::host::EmbeddedAsset, " << paths.size()
        << "> kEntries{{\n"
        << index.str() << "}};\n}  // namespace\n\n"
        << "const rimbawan::host::AssetSource& rimbawan::host::gtk::webClientAssets() {\n"
        << "  static const EmbeddedAssets assets(\n"
        << "      kEntries, {rimbawan_web_blob, static_cast<std::size_t>(rimbawan_web_blob_end - "
           "rimbawan_web_blob)});\n"
        << "  return assets;\n}\n";
    // The blob is written before the source that names it, so a newly written source finds its
    // data in place.
    writeIfChanged(blobPath, blob);
    writeIfChanged(argv[2], cpp.str());
  } catch (const std::exception& e) {
    std::cerr << "embed_assets: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
