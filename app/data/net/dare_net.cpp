// The network library: servers and clients of the local network and the
// cloud link. Their units join this library as they are built.
