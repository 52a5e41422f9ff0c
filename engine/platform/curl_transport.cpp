/*
 * Runs HTTP transfers on a worker thread that owns the libcurl handles while it lives. A transfer
 * enters through start(), which queues a copy and wakes the worker; run() takes the queue, begin()
 * turns each entry into a Job with an easy handle, and finish() turns the outcome into an
 * HttpResult for collect(). The mutex covers just the two queues and the stop flag, so the network
 * work itself holds no lock. Handle creation must come before the thread starts, and the join
 * before the handle is freed.
 */
#include "engine/platform/curl_transport.h"

#include <curl/curl.h>

#include <cmath>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/base/log.h"

namespace eng {
namespace {

// One transfer as the worker sees it. libcurl holds raw pointers to the Job and to its error
// buffer, so a Job must not move or die while its easy handle exists.
struct Job {
    HttpTransfer transfer;
    CURL* easy = nullptr;
    std::vector<char> body;
    bool tooBig = false;
    char error[CURL_ERROR_SIZE] = {};
};

// libcurl's write callback, called for each chunk. With a limit of 10 bytes and 8 stored, a chunk
// of 3 makes 11 and is refused whole, while a chunk of 2 still fits.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    Job* job = static_cast<Job*>(user);
    size_t n = size * count;
    if (job->body.size() + n > job->transfer.maxBodyBytes) {
        // Returning less than n ends the transfer with a general write error; this flag lets
        // finish() report the size limit instead.
        job->tooBig = true;
        return 0;  // aborts the transfer
    }
    job->body.insert(job->body.end(), data, data + n);
    return n;
}

std::string tooBigText(size_t limit) { return "body larger than " + std::to_string(limit) + " bytes"; }

}  // namespace

struct CurlTransport::Impl {
    CURLM* multi = nullptr;
    std::thread worker;
    std::mutex mutex;
    std::deque<HttpTransfer> incoming;  // guarded by mutex
    std::vector<HttpResult> done;       // guarded by mutex
    bool stop = false;                  // guarded by mutex
    // A list, because adding or removing one element leaves the addresses of the others unchanged.
    std::list<Job> jobs;                // worker only

    void run();
    bool begin(const HttpTransfer& t);
    void finish(Job& job, CURLcode code);
};

// Failures here also go through finish(), so the id still gets a result; run() then drops the Job
// because its handle is null.
bool CurlTransport::Impl::begin(const HttpTransfer& t) {
    jobs.emplace_back();
    Job& job = jobs.back();
    job.transfer = t;
    job.easy = curl_easy_init();
    if (!job.easy) {
        finish(job, CURLE_FAILED_INIT);
        return false;
    }
    long timeoutMs = static_cast<long>(std::lround(static_cast<double>(t.timeoutSeconds) * 1000.0));
    // libcurl reads 0 as no timeout at all. A timeout of 0.0004 s rounds to 0 ms and becomes 1 ms
    // here.
    if (timeoutMs < 1) timeoutMs = 1;
    CURL* e = job.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.error);
    // Keeps libcurl from using signals for timeouts, which are unsafe in a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Refuses a body by its announced length; onBody counts the bytes for replies that announce
    // none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
    CURLMcode mc = curl_multi_add_handle(multi, e);
    if (mc != CURLM_OK) {
        std::snprintf(job.error, sizeof job.error, "%s", curl_multi_strerror(mc));
        finish(job, CURLE_FAILED_INIT);
        return false;
    }
    return true;
}

// Builds the result, releases the easy handle and queues the result. It takes the mutex itself, so
// the caller must not hold it.
void CurlTransport::Impl::finish(Job& job, CURLcode code) {
    HttpResult r;
    r.id = job.transfer.id;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
        r.completed = true;
        r.status = static_cast<int>(status);
        r.body = std::move(job.body);
    } else if (job.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = tooBigText(job.transfer.maxBodyBytes);
    } else {
        r.error = job.error[0] ? job.error : curl_easy_strerror(code);
    }
    if (job.easy) {
        curl_multi_remove_handle(multi, job.easy);
        curl_easy_cleanup(job.easy);
        job.easy = nullptr;
    }
    std::lock_guard<std::mutex> lock(mutex);
    done.push_back(std::move(r));
}

void CurlTransport::Impl::run() {
    for (;;) {
        std::deque<HttpTransfer> fresh;
        {
            // Held just for this block: begin() may reach finish(), which locks the same
            // non-recursive mutex.
            std::lock_guard<std::mutex> lock(mutex);
            if (stop) break;
            fresh.swap(incoming);
        }
        for (const HttpTransfer& t : fresh) begin(t);
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Job* job = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &job);
            // Copied before finish(), since removing the handle from the multi handle invalidates
            // msg.
            CURLcode code = msg->data.result;
            if (!job) continue;
            finish(*job, code);
        }
        jobs.remove_if([](const Job& j) { return j.easy == nullptr; });
        // Sleeps until there is socket activity, a wakeup or one second has passed. A wakeup sent
        // before the poll begins is remembered, so a request queued in between does not wait.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (Job& job : jobs)
        if (job.easy) {
            curl_multi_remove_handle(multi, job.easy);
            curl_easy_cleanup(job.easy);
        }
    jobs.clear();
}

CurlTransport::CurlTransport() : impl_(std::make_unique<Impl>()) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
    if (!impl_->multi) {
        logWrite(LogLevel::Error, "http", "cannot start libcurl; every request will fail");
        return;
    }
    // The thread captures the Impl pointer, which stays valid because the destructor joins before
    // impl_ is released.
    Impl* impl = impl_.get();
    impl_->worker = std::thread([impl] { impl->run(); });
}

CurlTransport::~CurlTransport() {
    if (impl_->worker.joinable()) {
        {
            std::lock_guard<std::mutex> lock(impl_->mutex);
            impl_->stop = true;
        }
        curl_multi_wakeup(impl_->multi);
        impl_->worker.join();
    }
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void CurlTransport::start(const HttpTransfer& transfer) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // No worker exists in this state, so the failure is queued here and reaches the caller through
    // collect() like other results.
    if (!impl_->multi) {
        HttpResult r;
        r.id = transfer.id;
        r.error = "libcurl unavailable";
        impl_->done.push_back(std::move(r));
        return;
    }
    impl_->incoming.push_back(transfer);
    curl_multi_wakeup(impl_->multi);
}

void CurlTransport::collect(std::vector<HttpResult>& out) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (HttpResult& r : impl_->done) out.push_back(std::move(r));
    impl_->done.clear();
}

}  // namespace eng
