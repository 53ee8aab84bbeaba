#pragma once

// libcurl's process-wide set-up, made once before the first transfer of any library that drives libcurl
// (the HTTP downloads here, the updater's transfers). Safe from any thread.
void InitCurlOnce();
