// The fakes are header-only; this file gives the support library an object to build.
