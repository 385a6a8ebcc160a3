# Sources of the Commands subsystem.
target_sources(QDXCommandsInfra PRIVATE
)
