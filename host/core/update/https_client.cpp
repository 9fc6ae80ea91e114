/*
 * HttpsClient downloads one HTTPS resource into memory with libcurl, under limits on size, time
 * and speed. Each get call builds its own handle and a Transfer on the stack, which the two
 * libcurl callbacks share: onBody collects data and checks status and size, while onProgress
 * watches for a stop request or a stall. A callback that ends the transfer notes its reason in the
 * Transfer first, and get turns that reason, or libcurl's error code, into the failure text.
 */
#include "host/core/update/https_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace rimbawan::host::update {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kConnectTimeout{30};
constexpr long kMaxRedirects = 5;

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// The state of one transfer. The pointers refer to the caller's arguments and the local handle, so
// it must not outlive the get call. The abort reason is kept here because libcurl's code only
// tells that a callback ended the transfer, not why.
struct Transfer {
  enum class Abort { none, status, tooLarge, stalled, stopped };

  CURL* curl = nullptr;
  const TransferLimits* limits = nullptr;
  const ChunkObserver* onChunk = nullptr;
  std::stop_token stop;
  std::vector<std::uint8_t> body;
  Abort abort = Abort::none;
  long status = 0;
  Clock::time_point windowStart = Clock::now();
  curl_off_t windowBytes = 0;
};

bool success(long status) { return status >= 200 && status <= 299; }

// Returning fewer bytes than were given makes libcurl end the transfer, so each refusal sets its
// reason and returns 0.
size_t onBody(char* data, size_t, size_t size, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  // Error pages are not packages: nothing of them is kept or reported as progress.
  curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &t.status);
  if (!success(t.status)) {
    t.abort = Transfer::Abort::status;
    return 0;
  }
  // Stays -1 when the server gives no length, and then only the bytes received can be checked.
  curl_off_t announced = -1;
  curl_easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  const auto max = t.limits->maxBytes;
  // An announced size over the limit is refused before any of it is stored. The running total is
  // checked as well, since the length may be absent: with a limit of 100 and 90 bytes held, a
  // chunk of 20 is refused.
  if ((announced > 0 && static_cast<std::uint64_t>(announced) > max) ||
      t.body.size() + size > max) {
    t.abort = Transfer::Abort::tooLarge;
    return 0;
  }
  // Reserving comes after the limit check, so a server's announced length cannot claim more memory
  // than the limit.
  if (t.body.empty() && announced > 0) t.body.reserve(static_cast<std::size_t>(announced));
  t.body.insert(t.body.end(), data, data + size);
  // The observer may be empty. It sees the total so far, this chunk included, not the chunk's
  // size.
  if (*t.onChunk) {
    (*t.onChunk)(t.body.size(),
                 announced >= 0 ? std::optional<std::uint64_t>(announced) : std::nullopt);
  }
  return size;
}

// Measured in windows of the stall time: a window that brought less than the rate allows ends
// the transfer, however long the whole download has taken so far.
int onProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transfer*>(user);
  if (t.stop.stop_requested()) {
    t.abort = Transfer::Abort::stopped;
    return 1;
  }
  const auto window = t.limits->stallTime;
  // A stall time of zero turns the check off, while stop requests above still work.
  if (window.count() == 0) return 0;
  const auto now = Clock::now();
  if (now - t.windowStart < window) return 0;
  // At 100 bytes per second over 30 seconds, a window needs 3000 bytes. The received count is a
  // running total, so the count at the window's start is subtracted.
  const auto needed = static_cast<curl_off_t>(t.limits->stallBytesPerSecond * window.count());
  if (received - t.windowBytes < needed) {
    t.abort = Transfer::Abort::stalled;
    return 1;
  }
  // The next window starts from here, so a fast beginning cannot make up for a later stall.
  t.windowStart = now;
  t.windowBytes = received;
  return 0;
}

// The Indonesian reason first; libcurl's own detail after it helps whoever reads the line.
std::string describe(CURLcode rc, const char* detail, CURL* c) {
  // libcurl fills the detail buffer for some errors only, so an empty one falls back to the code's
  // general text.
  const std::string why = detail[0] ? detail : curl_easy_strerror(rc);
  switch (rc) {
    case CURLE_UNSUPPORTED_PROTOCOL: {
      const char* where = nullptr;
      curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &where);
      return "hanya alamat HTTPS yang diizinkan, juga untuk pengalihan: " +
             std::string(where ? where : "");
    }
    case CURLE_OPERATION_TIMEDOUT:
      return "waktu permintaan habis (" + why + ")";
    case CURLE_COULDNT_RESOLVE_HOST:
      return "nama server tidak ditemukan (" + why + ")";
    case CURLE_COULDNT_CONNECT:
      return "server tidak dapat dihubungi (" + why + ")";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      return "sertifikat server tidak tepercaya (" + why + ")";
    default:
      return why;
  }
}

// The global setup is done once for the process, however many clients are built and on whichever
// threads.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpsClient::HttpsClient(std::string caFile) : caFile_(std::move(caFile)) { initCurlOnce(); }

Result<std::vector<std::uint8_t>> HttpsClient::get(const std::string& url,
                                                   const TransferLimits& limits,
                                                   const ChunkObserver& onChunk,
                                                   std::stop_token stop) const {
  using R = Result<std::vector<std::uint8_t>>;
  // The deleter frees the handle on every return path below.
  const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return R::failure("libcurl tidak dapat dimulai");

  Transfer t;
  t.curl = curl.get();
  t.limits = &limits;
  t.onChunk = &onChunk;
  t.stop = std::move(stop);
  // Zeroed so that an untouched buffer reads as empty text in describe.
  char detail[CURL_ERROR_SIZE] = {};

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  // Redirects have their own protocol list. With HTTPS alone in both, a redirect to plain HTTP
  // fails as an unsupported protocol.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // Without a CA file, libcurl's default certificates are used.
  if (!caFile_.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile_.c_str());
  // Keeps libcurl from using signals for timeouts, which would be unsuitable in a program with
  // several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");  // loopback is never proxied
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Rimbawan Desktop");
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
  // Connecting may not take longer than the whole request: a total of 10 seconds also limits
  // connecting to 10, while a missing total or one of 60 leaves 30.
  const auto connectLimit =
      limits.total ? std::min(*limits.total, kConnectTimeout) : kConnectTimeout;
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectLimit.count()));
  // With no total set, a long download may go on as long as it passes the stall check.
  if (limits.total) curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(limits.total->count()));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  // Progress reports are off by default, and onProgress would then never be called.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);

  const CURLcode rc = curl_easy_perform(c);
  // An answer with no body never reaches onBody, so the status is read here as well for the check
  // at the end.
  if (rc == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &t.status);

  // The noted reason is looked at before libcurl's code, which would give only a general write or
  // callback error.
  switch (t.abort) {
    case Transfer::Abort::status:
      return R::failure("server menjawab HTTP " + std::to_string(t.status));
    case Transfer::Abort::tooLarge:
      return R::failure("ukuran melebihi batas " + std::to_string(limits.maxBytes) + " byte");
    case Transfer::Abort::stalled:
      return R::failure("unduhan macet: kurang dari " + std::to_string(limits.stallBytesPerSecond) +
                        " byte/detik selama " + std::to_string(limits.stallTime.count()) +
                        " detik");
    case Transfer::Abort::stopped:
      return R::failure("dihentikan karena program ditutup");
    case Transfer::Abort::none:
      break;
  }
  if (rc != CURLE_OK) return R::failure(describe(rc, detail, c));
  if (!success(t.status)) return R::failure("server menjawab HTTP " + std::to_string(t.status));
  return R::success(std::move(t.body));
}

}  // namespace rimbawan::host::update
