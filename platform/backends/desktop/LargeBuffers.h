#pragma once
// Pictures come and go in buffers of megabytes (decoded files, read-ahead, uploads). The C
// library's allocator raises its own limit for what it takes straight from the system each time
// such a buffer is freed, after which freed pictures stay in the process as scattered holes; a
// fixed limit gives every large buffer back to the system when it is freed. Drawn runs only: a
// headless run reads no picture, and there the fixed limit made each wall's new mask fresh pages
// from the system (a frame's mask work at p99.9 went from 0.02 to 0.34 ms).
namespace Engine {

void ReturnLargeBuffersToTheSystem();

}  // namespace Engine
