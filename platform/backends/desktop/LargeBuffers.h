#pragma once
// Pictures come and go in buffers of megabytes (decoded files, read-ahead, uploads). The C
// library's allocator raises its own limit for what it takes straight from the system each time
// such a buffer is freed, after which freed pictures stay in the process as scattered holes; a
// fixed limit gives every large buffer back to the system when it is freed.
namespace Engine {

void ReturnLargeBuffersToTheSystem();

}  // namespace Engine
